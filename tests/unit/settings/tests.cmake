zemtrel_unit_test(zemtrel_settings_tests
  unit/settings/profile_file_test.cpp
  unit/settings/disk_profile_store_test.cpp
  unit/settings/settings_test.cpp
  unit/settings/tray_pictures_test.cpp
  unit/settings/main_icon_test.cpp
)
