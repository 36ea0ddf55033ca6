# offer_folder(<target> <folder>)
#
# The source root is on nobody's include path: each target offers a directory that holds a link to
# its own folder alone, so an include of a layer that is not used does not compile.
function(offer_folder name folder)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_dir}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_dir})
endfunction()

# add_layer(<name> <folder> [USES <layer>...])
#
# Makes a library of a folder, all but its main.cpp.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" USES)
    set(source_dir ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
    list(REMOVE_ITEM sources ${source_dir}/main.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/layers.cmake)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    offer_folder(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

# add_program(<name> <layer> <main.cpp>)
function(add_program name layer main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name} DESTINATION bin)
endfunction()

# add_multi_call_program(<name> <layer> <main.cpp> <called by>...)
#
# A program in libexec/kivvex/, with a link beside it for each name that it answers to.
function(add_multi_call_program name layer main)
    set(directory libexec/kivvex)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    set_target_properties(${name} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${directory})
    install(TARGETS ${name} DESTINATION ${directory})

    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${directory})
    foreach(link IN LISTS ARGN)
        file(CREATE_LINK ${name} ${PROJECT_BINARY_DIR}/${directory}/${link} SYMBOLIC)
        install(FILES ${PROJECT_BINARY_DIR}/${directory}/${link} DESTINATION ${directory})
    endforeach()
endfunction()
