# Compiled-in pictures and the picture-based controls.
vfd_add_test(tst_artwork vfd_ui)
vfd_add_test(tst_image_widgets vfd_ui)
