# The drives on the line: the watch the polling task serves and the line window.
vfd_add_test(tst_line_watch vfd_link vfd_sim)
vfd_add_test(tst_line_window vfd_shell vfd_sim)
