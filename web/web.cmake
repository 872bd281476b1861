# The browser build (configured with emcmake): the program compiled to
# WebAssembly with the page's host, then the page around it, in site/ of the
# build folder. The data files come from a native build's data tool:
# QUIRNALDO_WEB_DATA names its data folder.

set(QUIRNALDO_WEB_DATA "" CACHE PATH
    "Folder of the data files and the start-up picture to package")
if(NOT EXISTS "${QUIRNALDO_WEB_DATA}/FRUTTA.DAT" OR
   NOT EXISTS "${QUIRNALDO_WEB_DATA}/frutteto.scr")
  message(FATAL_ERROR "QUIRNALDO_WEB_DATA must name a folder holding the "
                      "built data files and frutteto.scr (a native build's "
                      "data/ folder); it is '${QUIRNALDO_WEB_DATA}'")
endif()

# Failures are exceptions, so they must work in WebAssembly too.
add_compile_options(-fexceptions)

# The terminal host has no place in a page.
list(FILTER QUIRNALDO_SOURCES EXCLUDE REGEX ".*/src/platform/.*")
add_library(quirnaldo_core STATIC ${QUIRNALDO_SOURCES})
target_include_directories(quirnaldo_core PUBLIC ${CMAKE_SOURCE_DIR}/src)

set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)
file(GLOB web_data_files CONFIGURE_DEPENDS ${QUIRNALDO_WEB_DATA}/*)

# The module waits for keys with ASYNCIFY: the program's own loops stay as
# they are, and each wait hands the thread back to the browser.
set(WEB_LINK_OPTIONS
    -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
    -sMODULARIZE=1 -sEXPORT_NAME=createQuirnaldo
    -sEXPORTED_RUNTIME_METHODS=[callMain]
    --closure=0)

# For the site: the wasm and the data in files of their own, cached apart.
add_executable(quirnaldo-web ${CMAKE_SOURCE_DIR}/src/main/quirnaldo_web.cc)
target_link_libraries(quirnaldo-web PRIVATE quirnaldo_core)
target_link_options(quirnaldo-web PRIVATE ${WEB_LINK_OPTIONS}
  "SHELL:--preload-file ${QUIRNALDO_WEB_DATA}@/data")
set_target_properties(quirnaldo-web PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR} SUFFIX .js
  LINK_DEPENDS "${web_data_files}")

# For the file that works from disk: everything inside one script.
add_executable(quirnaldo-web-single ${CMAKE_SOURCE_DIR}/src/main/quirnaldo_web.cc)
target_link_libraries(quirnaldo-web-single PRIVATE quirnaldo_core)
target_link_options(quirnaldo-web-single PRIVATE ${WEB_LINK_OPTIONS}
  -sSINGLE_FILE=1 "SHELL:--embed-file ${QUIRNALDO_WEB_DATA}@/data")
set_target_properties(quirnaldo-web-single PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR} SUFFIX .js
  LINK_DEPENDS "${web_data_files}")

# The page: its scripts bundled, the font cut down to the glyphs it shows,
# the site's files and the single file.
find_program(QUIRNALDO_NODE node REQUIRED)
find_program(QUIRNALDO_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT QUIRNALDO_FONT_PYTHON)
  find_program(QUIRNALDO_FONT_PYTHON python3 REQUIRED)
endif()
set(QUIRNALDO_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    CACHE FILEPATH "The monospace font the page bundles")
file(GLOB page_sources CONFIGURE_DEPENDS ${WEB_DIR}/src/*)
add_custom_command(
  OUTPUT ${SITE_DIR}/index.html ${SITE_DIR}/quirnaldo.html
  COMMAND ${QUIRNALDO_NODE} ${WEB_DIR}/build.mjs
          --program=${PROGRAM_DIR} --site=${SITE_DIR}
          --font=${QUIRNALDO_WEB_FONT} --python=${QUIRNALDO_FONT_PYTHON}
          --glyphs=${CMAKE_SOURCE_DIR}/src/console/cp437.cc
  DEPENDS quirnaldo-web quirnaldo-web-single ${page_sources}
          ${WEB_DIR}/build.mjs ${WEB_DIR}/subset_font.py
          ${WEB_DIR}/package-lock.json ${CMAKE_SOURCE_DIR}/src/console/cp437.cc
  WORKING_DIRECTORY ${WEB_DIR}
  COMMENT "Building the page into ${SITE_DIR}"
  VERBATIM)
add_custom_target(quirnaldo_site ALL
  DEPENDS ${SITE_DIR}/index.html ${SITE_DIR}/quirnaldo.html)
