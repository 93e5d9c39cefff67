#vfd_add_test(tst_drv_rules vfd_profiles)
#vfd_add_test(tst_catalogue vfd_profiles)
#vfd_add_test(tst_value_text vfd_ui)
#vfd_add_test(tst_mainwindow vfd_shell)
