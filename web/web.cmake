# The page: the game compiled to WebAssembly, and the site around it in ${CMAKE_BINARY_DIR}/site.
# The game waits for keys and timers through ASYNCIFY, and leaves the game by throwing GameEnd,
# so exceptions are on; iostreams and the C file layer stay out.

# The page's build is as small as it gets (link-time optimisation takes a quarter off the wasm);
# the sanitizer build (for tests) quick to link.
if(QUELM_SANITIZE)
  set(QUELM_WEB_FLAGS -O1 -fexceptions)
else()
  set(QUELM_WEB_FLAGS -Oz -flto -fexceptions)
endif()
target_compile_options(quelm_core PRIVATE ${QUELM_WEB_FLAGS})

file(GLOB QUELM_BROWSER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/console/frontend/browser/*.cpp)
add_executable(quelm_web src/driver/browser_main.cpp ${QUELM_BROWSER_SOURCES})
target_compile_options(quelm_web PRIVATE ${QUELM_WEB_FLAGS})
target_link_libraries(quelm_web PRIVATE quelm_core)
set_target_properties(quelm_web PROPERTIES OUTPUT_NAME quelm SUFFIX .js)
target_link_options(quelm_web PRIVATE
  ${QUELM_WEB_FLAGS}
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_NAME=createQuelm -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_quelm_put_file,_quelm_glyphs,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString
  -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH
  -sDISABLE_EXCEPTION_CATCHING=0)

set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
file(GLOB QUELM_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
     ${CMAKE_SOURCE_DIR}/web/*.js)
# The demo game is compiled by the native build's quelm-gamefile, in the directory given here.
set(QUELM_DEMO_DIR "" CACHE PATH "The native build's compiled demo game, put in the site's demo/")
set(QUELM_DEMO_COPY)
if(QUELM_DEMO_DIR)
  list(TRANSFORM QUELM_DEMO_FILES PREPEND ${QUELM_DEMO_DIR}/ OUTPUT_VARIABLE demo_paths)
  set(QUELM_DEMO_COPY
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}/demo
    COMMAND ${CMAKE_COMMAND} -E copy ${demo_paths} ${SITE_DIR}/demo)
endif()
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${QUELM_PAGE_FILES} ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:quelm_web>/quelm.js $<TARGET_FILE_DIR:quelm_web>/quelm.wasm ${SITE_DIR}
  ${QUELM_DEMO_COPY}
  DEPENDS quelm_web ${QUELM_PAGE_FILES}
  VERBATIM
  COMMENT "Putting the site together")
