# Instrumented copies of chosen sources, for the fuzzers and ThreadSanitizer.
#
# A program that links such a copy uses it in place of the ordinary one, and so do the shared libraries that it loads.
# The rest of the game is not compiled a second time. Nothing here is built unless it is asked for by name.

# quenfall_instrumented(NAME LIKE target SOURCES pattern... [EXCEPT regex] OPTIONS option...)
# Compiles the sources, given from the repository's root, as `target` does and with the options added.
function(quenfall_instrumented name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIKE;EXCEPT" "SOURCES;OPTIONS")
    list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
    set_target_properties(${name} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${arg_LIKE},INCLUDE_DIRECTORIES>)
    target_include_directories(${name} SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${arg_LIKE},COMPILE_DEFINITIONS>)
    target_compile_options(${name} PRIVATE ${arg_OPTIONS} $<$<CONFIG:Release>:-Og>
                                           $<TARGET_PROPERTY:PkgConfig::Httplib,INTERFACE_COMPILE_OPTIONS>)
    list(LENGTH sources count)
    if(count GREATER 5)
        quenfall_precompile(${name} <filesystem> <random> <fmt/format.h> <json/json.h>)
        target_link_libraries(${name} PRIVATE PkgConfig::JsonCpp)
    endif()
endfunction()
