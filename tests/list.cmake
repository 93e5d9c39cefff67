vfd_add_test(tst_gui_list vfd_ui)
vfd_add_test(tst_param_file vfd_paramset)
vfd_add_test(tst_value_editor vfd_ui)
vfd_add_test(tst_param_transfer vfd_ui vfd_sim)
