# A check of the build's own lists: every source, screen, picture, translation, test
# program and fuzz target in the tree is named in the CMakeLists.txt that builds it, so a
# file added without its line (a test that would never run) fails here.
#   cmake -DSOURCE_DIR=<tree> -P tests/sourcelists.cmake
set(_groups
  "src/CMakeLists.txt|src|platform/*.cpp,platform/*.h,globe/*.cpp,globe/*.h,vo/*.cpp,vo/*.h,db/*.cpp,db/*.h,model/*.cpp,model/*.h,app/*.qml,skins/*.qml,tiles/*.qml,views/*.qml,assets/*.png,assets/*.mp3,i18n/*.ts"
  "src/platform/sound/CMakeLists.txt|src/platform/sound|*.cpp,*.h"
  "src/app/feed/CMakeLists.txt|src/app/feed|*.cpp,*.h"
  "feed/CMakeLists.txt|feed|*.cpp,*.h,sources/*.cpp,sources/*.h,data/*.csv"
  "tests/CMakeLists.txt|tests|support/*.cpp,support/*.h,support/quick/*.cpp,support/quick/*.h,helpers/*.cpp,unit/tst_*.cpp,qml/tst_*.cpp,e2e/tst_*.cpp,feed/tst_*.cpp,desktop/tst_*.cpp,qml/*/*.qml"
  "tests/fuzz/CMakeLists.txt|tests/fuzz|fuzz_*.cpp")
set(_missing)
foreach(_group ${_groups})
  string(REPLACE "|" ";" _parts "${_group}")
  string(REPLACE "," ";" _parts "${_parts}")
  list(GET _parts 0 _lists)
  list(GET _parts 1 _dir)
  list(SUBLIST _parts 2 -1 _patterns)
  file(READ ${SOURCE_DIR}/${_lists} _text)
  foreach(_pattern ${_patterns})
    file(GLOB _files RELATIVE ${SOURCE_DIR}/${_dir} ${SOURCE_DIR}/${_dir}/${_pattern})
    foreach(_file ${_files})
      get_filename_component(_name ${_file} NAME)
      string(REGEX MATCH "[/ \t\n(]${_name}[ \t\n)]" _found "${_text}")
      if(NOT _found)
        list(APPEND _missing "${_dir}/${_file} (add it to ${_lists})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(_missing)
  list(JOIN _missing "\n  " _text)
  message(FATAL_ERROR "Not named in the build:\n  ${_text}")
endif()
message(STATUS "Every file of the tree is named in the build")
