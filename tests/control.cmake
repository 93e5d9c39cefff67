vfd_add_test(tst_gauges vfd_ui)
vfd_add_test(tst_port_dialog vfd_shell)
vfd_add_test(tst_control_page vfd_shell)
vfd_add_test(tst_control_live vfd_shell vfd_sim)
