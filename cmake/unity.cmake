# Merged ("unity") builds of our own: each merged file includes its parts by
# their path below the top of the tree, not by an absolute path, so a clone in
# another folder compiles the same text and the compiler cache serves it.
#
#   qv_unity_build(TARGET BUDGET [FENCED] [EXCLUDE file...])
#
# merges the target's .cpp sources, in the order the target lists them, into
# files that weigh about BUDGET bytes each; the excluded ones (paths below the
# top of the tree) and every other source build on their own. A part weighs
# its own bytes and those of the headers and tables of its own folder that it
# reaches through its includes: what a family's sources instantiate lives
# there, so a short source that expands a long tree weighs what it compiles.
# A part must not define a name that another part of its merged file defines
# too (file-local helpers included).
#
# FENCED merges parts that may share such names (the test files): each part
# is included inside a namespace of its own, after the merged file has
# included every header the parts include (their include lines, with the
# conditions around them, hoisted above all parts, so that the parts' own
# includes find their headers already read), and the macros a part defines
# are undefined after it. A part that must stand at the top level (it opens
# a named namespace, or instantiates or specialises a template, which only
# an enclosing namespace may) is not fenced: each merged file takes at most
# one such part, after the fenced ones, so that no fenced part sees its names.
# A part may include a table (`.def`) anywhere, but a header only among its
# leading includes.

# The bytes of `relative` (below the top of the tree) and of the files of
# `folder` it includes, each counted once; `seen` lists those counted so far.
function(qv_unity_reach relative folder seen_var bytes_var)
  set(seen ${${seen_var}})
  set(bytes ${${bytes_var}})
  list(APPEND seen ${relative})
  file(SIZE ${CMAKE_SOURCE_DIR}/${relative} size)
  math(EXPR bytes "${bytes} + ${size}")
  file(STRINGS ${CMAKE_SOURCE_DIR}/${relative} includes REGEX "^#include \"${folder}/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included IN_LIST seen AND EXISTS ${CMAKE_SOURCE_DIR}/${included})
      qv_unity_reach(${included} ${folder} seen bytes)
    endif()
  endforeach()
  set(${seen_var} ${seen} PARENT_SCOPE)
  set(${bytes_var} ${bytes} PARENT_SCOPE)
endfunction()

# The lines a FENCED merged file hoists from `relative`: its includes of
# headers and the conditions around them.
function(qv_unity_hoisted relative lines_var)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${relative} lines
       REGEX "^[ \t]*#[ \t]*(include|if|ifdef|ifndef|elif|else|endif)([ \t]|$)")
  list(FILTER lines EXCLUDE REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.def\"")
  # A header beside the part is named from the top of the tree, as the
  # merged file lies elsewhere.
  get_filename_component(folder ${relative} DIRECTORY)
  set(hoisted "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/${CMAKE_MATCH_1})
        set(line "#include \"${folder}/${CMAKE_MATCH_1}\"")
      endif()
    endif()
    list(APPEND hoisted "${line}")
  endforeach()
  set(${lines_var} "${hoisted}" PARENT_SCOPE)
endfunction()

# How a FENCED merged file includes `relative`, the `number`th part: inside
# a namespace of its own unless it must stand at the top level
# (`top_var` says which), followed by the #undef of each macro it defines.
function(qv_unity_fenced relative number text_var top_var)
  set(source ${CMAKE_SOURCE_DIR}/${relative})
  file(STRINGS ${source} top REGEX "^(namespace [A-Za-z_][A-Za-z_0-9]* {|template class |template <>|QV_CONTAINER_DEFINITIONS)")
  # The names alone: a whole line may end in a backslash or hold a ';'.
  file(READ ${source} content)
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*define[ \t]+[A-Za-z_][A-Za-z_0-9]*" defines "${content}")
  if(top)
    set(text "#include \"${relative}\"\n")
    set(${top_var} TRUE PARENT_SCOPE)
  else()
    set(text "namespace qv_merged_part_${number} {\n#include \"${relative}\"\n}  // namespace qv_merged_part_${number}\n")
    set(${top_var} FALSE PARENT_SCOPE)
  endif()
  foreach(line ${defines})
    string(REGEX REPLACE ".*define[ \t]+" "" macro "${line}")
    string(APPEND text "#undef ${macro}\n")
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

function(qv_unity_build target budget)
  cmake_parse_arguments(PARSE_ARGV 2 arg "FENCED" "" "EXCLUDE")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity)
  set(kept "")
  set(parts "")
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    file(RELATIVE_PATH generated ${CMAKE_BINARY_DIR} ${path})
    # Only sources of the tree merge: generated ones and other files build as they are.
    if(NOT relative MATCHES "\\.cpp$" OR relative MATCHES "^\\.\\./" OR NOT generated MATCHES "^\\.\\./"
       OR relative IN_LIST arg_EXCLUDE)
      list(APPEND kept ${source})
    else()
      list(APPEND parts ${relative})
    endif()
  endforeach()

  # Merged file i: `head_i` the lines above its parts (FENCED), `body_i` the
  # parts; a part that would take a file past the budget starts the next
  # one. Parts that stand at the top level wait in `top_0` ... (`tops` of
  # them), for one a file.
  set(count 0)
  set(weight 0)
  set(tops 0)
  set(number 0)
  foreach(relative ${parts})
    string(REGEX REPLACE "/.*" "" folder ${relative})
    set(seen "")
    set(bytes 0)
    qv_unity_reach(${relative} ${folder} seen bytes)
    if(arg_FENCED)
      qv_unity_fenced(${relative} ${number} part top)
      math(EXPR number "${number} + 1")
      if(top)
        set(top_${tops} "${part}")
        math(EXPR tops "${tops} + 1")
        continue()
      endif()
    else()
      set(part "#include \"${relative}\"\n")
    endif()
    math(EXPR weight "${weight} + ${bytes}")
    if(count EQUAL 0 OR weight GREATER budget)
      set(head_${count} "")
      set(body_${count} "")
      set(current ${count})
      math(EXPR count "${count} + 1")
      set(weight ${bytes})
    endif()
    if(arg_FENCED)
      qv_unity_hoisted(${relative} lines)
      foreach(line IN LISTS lines)
        string(APPEND head_${current} "${line}\n")
      endforeach()
    endif()
    string(APPEND body_${current} "${part}")
  endforeach()
  set(index 0)
  while(index LESS tops)
    if(index EQUAL count)
      set(head_${count} "")
      set(body_${count} "")
      math(EXPR count "${count} + 1")
    endif()
    string(APPEND body_${index} "${top_${index}}")
    math(EXPR index "${index} + 1")
  endwhile()

  set(merged "")
  set(index 0)
  while(index LESS count)
    set(file ${dir}/${target}_${index}.cpp)
    # Written only when it changes, so an unchanged batch is not rebuilt.
    file(CONFIGURE OUTPUT ${file} @ONLY
         CONTENT "// Generated by CMake: merged sources of ${target}.\n${head_${index}}${body_${index}}")
    list(APPEND merged ${file})
    math(EXPR index "${index} + 1")
  endwhile()
  # A change to a part's includes changes what its merged file hoists.
  if(arg_FENCED)
    list(TRANSFORM parts PREPEND ${CMAKE_SOURCE_DIR}/)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parts})
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${merged})
endfunction()
