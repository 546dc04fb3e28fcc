# The Windows packages, made once for every test that needs them (the fixture
# klaverin_windows_packages: the zip and the installer by the `packages` target), and
# their proof in fresh Wine prefixes of its own (scripts/windows-package-check). One
# setup for the fixture: two would make the same files at once.
# 35 s and 40 s on 2 cores alone, 82 s and 47 s in CI beside the other groups.
add_test(NAME klaverin_windows_packages COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target packages)
set_tests_properties(klaverin_windows_packages PROPERTIES FIXTURES_SETUP klaverin_windows_packages
  LABELS "windows;package" TIMEOUT 300)

add_test(NAME package.Windows COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-package-check ${PROJECT_BINARY_DIR})
set_tests_properties(package.Windows PROPERTIES FIXTURES_REQUIRED klaverin_windows_packages
  LABELS "windows;package" TIMEOUT 300)
