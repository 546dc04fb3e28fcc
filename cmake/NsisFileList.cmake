# cmake -DSTAGE=<folder> -DOUT=<file.nsh> -P NsisFileList.cmake, or included with both set
# Writes the NSIS lines that remove exactly the files in STAGE from $INSTDIR, and
# then their folders if they are empty, so that the uninstaller deletes what the
# installer put there and nothing a user added.
file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/*")
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING) # deepest first
set(text "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND text "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND text "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE "${OUT}" "${text}")
