# The widget-free parameter-set library: upload plan and file checks.
vfd_add_test(tst_upload_plan vfd_paramset vfd_sim)
vfd_add_test(tst_motor_setup vfd_paramset vfd_sim)
