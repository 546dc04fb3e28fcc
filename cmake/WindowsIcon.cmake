# cmake -DCONVERT=<ImageMagick's convert> "-DPNGS=<png;...>" -DOUT=<.ico> -P WindowsIcon.cmake
# Makes the program's Windows icon of its PNG renderings, one image for each size.
# ImageMagick picks the format by upper-casing the name's extension in the locale: in a
# Turkish one "ico" is no format it knows, and it writes a PNG, which windres takes for
# an icon with no data. So it runs in C.UTF-8, told the format outright ("ICO:" fails
# rather than writes a PNG, should that setting ever go). reproducible.Locales.windows
# runs this in Turkish and Japanese and compares.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 LANG=C.UTF-8
                        "${CONVERT}" ${PNGS} "ICO:${OUT}"
                COMMAND_ERROR_IS_FATAL ANY)
