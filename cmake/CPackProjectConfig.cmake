# Read by CPack before it packs anything: the one time that goes into the package
# (SourceDateEpoch.cmake), which CPack's archive writer then gives every member of
# the .deb, its tar archives and their gzip headers.
set(KLAVERIN_SOURCE_DIR "${CPACK_KLAVERIN_SOURCE_DIR}")
include("${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake")
