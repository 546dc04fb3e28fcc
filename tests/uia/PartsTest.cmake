# The UIA client's parts that need no Windows, tested on Linux in the default build:
# what would otherwise be found wrong only inside the Wine 10 chroot, minutes later.
add_executable(klaverin_uia_parts_tests
  AnnouncementsTest.cpp
  EngineStateTest.cpp
  InputTest.cpp
  LibraryLoadsTest.cpp
  PartsTestMain.cpp
  PartsTestData.h
  ScenarioTest.cpp
  TreeCheckTest.cpp
  Utf16Test.cpp
  WineTraceTest.cpp
)
target_link_libraries(klaverin_uia_parts_tests PRIVATE klaverin_uia_parts GTest::gtest)
add_dependencies(klaverin_uia_parts_tests klaverin_engine_probe)
# The scenario's facts are checked against the engine itself, through the same probe the
# client uses.
gtest_discover_tests(klaverin_uia_parts_tests
  EXTRA_ARGS --probe $<TARGET_FILE:klaverin_engine_probe>
  PROPERTIES LABELS harness
  DISCOVERY_TIMEOUT 60)
