# Sets the environment variable SOURCE_DATE_EPOCH, the one time that the packaging
# tools (CPack's archive writer, strip, the zip and installer scripts) put into a
# package, unless the caller has set it: the time of the commit the checkout is at,
# so that the same commit gives the same packages whenever it is built. Sources
# without their git history take the date of the Debian changelog's first entry.
# Included by CPack (CPackProjectConfig.cmake) and by WindowsPackage.cmake, with
# KLAVERIN_SOURCE_DIR set to the checkout.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not seconds since 1970")
  endif()
  return()
endif()

if(EXISTS "${KLAVERIN_SOURCE_DIR}/.git")
  find_program(klaverin_git git REQUIRED)
  execute_process(COMMAND "${klaverin_git}" -C "${KLAVERIN_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE klaverin_epoch ERROR_VARIABLE klaverin_git_error RESULT_VARIABLE klaverin_git_status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT klaverin_git_status EQUAL 0 OR NOT klaverin_epoch MATCHES "^[0-9]+$")
    # A checkout whose commit time git cannot tell (another user's folder, say) must
    # not quietly fall back to a date that another build of the same commit would not.
    message(FATAL_ERROR "SOURCE_DATE_EPOCH: git cannot tell the commit's time in "
                        "${KLAVERIN_SOURCE_DIR}: ${klaverin_git_error}")
  endif()
  set(klaverin_epoch_from "the commit's time")
else()
  file(STRINGS "${KLAVERIN_SOURCE_DIR}/debian/changelog" klaverin_trailer
       REGEX "^ -- .*>  " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*>  " "" klaverin_changelog_date "${klaverin_trailer}")
  execute_process(COMMAND date -u -d "${klaverin_changelog_date}" +%s
    OUTPUT_VARIABLE klaverin_epoch RESULT_VARIABLE klaverin_date_status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT klaverin_date_status EQUAL 0 OR NOT klaverin_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH: no git history and no date in debian/changelog")
  endif()
  set(klaverin_epoch_from "the changelog's date, ${klaverin_changelog_date}")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${klaverin_epoch}")
message(STATUS "SOURCE_DATE_EPOCH=${klaverin_epoch}: ${klaverin_epoch_from}")
