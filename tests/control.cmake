vfd_add_test(tst_gauges vfd_ui)
vfd_add_test(tst_port_dialog vfd_shell)
