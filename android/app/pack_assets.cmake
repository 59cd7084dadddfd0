# Lays out the APK's assets folder: every file of data/ (the game reads each of them, see
# scenes/data_files.cpp) and the game's face, Noto Sans CJK's Simplified Chinese face cut down to
# the characters the game writes (as the browser build packs it), as fonts/NotoSansCJK-game.otf.
# Gradle runs it before packing the APK; the desktop build runs it for the tests that start the
# phone's start-up against such a folder.
#
#   cmake -DJC_ROOT=REPO -DOUT=FOLDER [-DJC_CJK_FONT=COLLECTION] [-DPYTHON=python3] -P pack_assets.cmake
#
# Needs Debian's fonts-noto-cjk and python3-fonttools.
foreach(required JC_ROOT OUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "pack_assets.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT DEFINED JC_CJK_FONT)
  set(JC_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
endif()
if(NOT DEFINED PYTHON)
  set(PYTHON /usr/bin/python3)
endif()

file(MAKE_DIRECTORY ${OUT}/fonts)
file(GLOB data_files ${JC_ROOT}/data/*)
file(COPY ${data_files} DESTINATION ${OUT})
execute_process(
  COMMAND ${PYTHON} ${JC_ROOT}/web/subset_font.py --font ${JC_CJK_FONT} --face 2
          --out ${OUT}/fonts/NotoSansCJK-game.otf --sources ${JC_ROOT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game's face could not be cut (${rc})")
endif()
