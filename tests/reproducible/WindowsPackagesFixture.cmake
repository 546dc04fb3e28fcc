# STAND-IN, to be deleted when the Windows packages' own tests define the fixture
# klaverin_windows_packages: the zip and the installer, made by the `packages` target,
# which the reproducibility proofs above require.
add_test(NAME klaverin_windows_packages COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target packages)
set_tests_properties(klaverin_windows_packages PROPERTIES FIXTURES_SETUP klaverin_windows_packages
  LABELS "windows;package" TIMEOUT 1800 RESOURCE_LOCK klaverin_windows_packages)
