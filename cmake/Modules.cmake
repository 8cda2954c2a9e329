# rotwave_module(NAME DIR... DEPS...): a library made of every .cpp file under
# the given source folders (arguments starting with src/), linked to the
# remaining arguments. A folder with no sources yet makes an interface library,
# so a new module can be declared before its first file lands.
function(rotwave_module name)
  set(dirs)
  set(deps)
  foreach(arg IN LISTS ARGN)
    # Source folders are named from the root (src/...); one that holds no
    # file yet is not in a fresh clone at all, and simply adds nothing.
    if(arg MATCHES "^src/")
      if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${arg}")
        list(APPEND dirs "${CMAKE_SOURCE_DIR}/${arg}")
      endif()
    else()
      list(APPEND deps "${arg}")
    endif()
  endforeach()
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()
