# Installs the build into a scratch prefix, moves the prefix elsewhere and runs the game from there: it
# must find its installed assets relative to itself (a relocated package still runs), and say so clearly
# when they are gone. Also checks that the menu entry, icons, metadata and manual are where desktops
# look for them. Run by ctest: cmake -DBUILD=<build folder> -DWORK=<scratch folder> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(fail what)
  message(FATAL_ERROR "install check: ${what}")
endfunction()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/first/usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc)
  fail("cmake --install failed: ${err}")
endif()
file(RENAME ${WORK}/first ${WORK}/moved)
set(prefix ${WORK}/moved/usr)

foreach(file games/frogmine bin/frogmine share/games/frogmine/assets/manifest/title.json
             share/games/frogmine/assets/sounds/start.wav
             share/applications/frogmine.desktop share/metainfo/frogmine.metainfo.xml
             share/icons/hicolor/scalable/apps/frogmine.svg share/man/man6/frogmine.6.gz
             share/doc/frogmine/copyright share/doc/frogmine/changelog.gz)
  if(NOT EXISTS ${prefix}/${file})
    fail("${file} is not installed")
  endif()
endforeach()
foreach(size 16 32 48 64 128 256)
  if(NOT EXISTS ${prefix}/share/icons/hicolor/${size}x${size}/apps/frogmine.png)
    fail("no ${size} px icon")
  endif()
endforeach()
file(STRINGS ${prefix}/share/applications/frogmine.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=frogmine")
  fail("the menu entry names icon '${icon_line}'")
endif()

# The title drawn headless from the moved prefix, started through the link in bin/, with the pictures
# read from the installed assets.
file(WRITE ${WORK}/title.txt "frames 100\nscreenshot ${WORK}/title.png\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
                        ${prefix}/bin/frogmine --headless --save-dir ${WORK}/save --script ${WORK}/title.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/title.png)
  fail("the moved install did not run (status ${rc}): ${err}")
endif()
file(SIZE ${WORK}/title.png title_bytes)
if(title_bytes LESS 50000)
  fail("the title drawn from the moved install is nearly empty (${title_bytes} bytes): no pictures?")
endif()

# Without its assets: a message naming where it looked, status 1, no crash.
file(REMOVE_RECURSE ${prefix}/share/games/frogmine/assets)
execute_process(COMMAND ${prefix}/bin/frogmine --headless --save-dir ${WORK}/save --script ${WORK}/title.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot find the game's pictures and sounds.*share/games/frogmine/assets")
  fail("without assets: status ${rc}, said: ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
