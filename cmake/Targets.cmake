add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string's own operator+ (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize=address")
    add_library(leak_checks OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_checks.cpp)
    link_libraries($<TARGET_OBJECTS:leak_checks>)
    add_link_options(-rdynamic)
endif()

# Every source file below the current folder, but for subfolders that are targets of their own.
function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    get_directory_property(subfolders SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        file(GLOB_RECURSE theirs ${subfolder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the current folder a library that stands on the targets named after it.
function(add_folder_library name)
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Makes the current folder a program that stands on the targets named after it.
function(add_folder_program name)
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
