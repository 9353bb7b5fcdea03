# Builds the translation catalogues and a resource file "translations.qrc"
# that lists them, and the helper's .ts sources beside them, under
# ":/translation"; sets OSTREL_TRANSLATIONS_QRC.
#
# The helper's catalogues are compiled with lrelease at build time from the
# .ts sources beside this file. The build never runs lupdate, which rewrites
# the sources; after changing translatable texts, refresh them by hand from
# the top of the source tree with
#
#   python3 tools/translations.py update
#
# which runs lupdate -recursive src -no-obsolete -locations none on every .ts
# here and gives the English catalogue (OstrelHelper.ts) its source texts;
# "todo", "fill" and "check" of the same script list, write and check the
# translations.
#
# The toolkit's own catalogues come from the system's Qt translations
# (Debian's qttranslations5-l10n). Since Qt 5.3 qt_XX.qm holds no texts of
# its own: it names the module catalogues (qtbase_XX.qm, ...) that it loads
# from the same directory, and it fails to load when one of them is missing.
# So every catalogue it names is embedded beside it. A qt_XX.qm that names a
# catalogue the system lacks is rebuilt from the ones it has with lconvert, so
# that it still loads. A language for which the system has no qt_XX.qm gets
# no toolkit catalogue. Where the system names a language only by its
# regional forms, the catalogue of one of them is built in under the
# language's own name: Debian has qt_pt_PT.qm and qt_pt_BR.qm but no
# qt_pt.qm, and "pt" takes the European Portuguese one.

set(OSTREL_HELPER_LANGUAGES
    ar ca cs da de el es fi fr he it ja ko nb nl pl pt ru th tr uk vi zh_CN zh_TW)
set(OSTREL_TOOLKIT_LANGUAGES
    ar ca cs de es fa fi fr gl he hu it ja ko lt pl pt ru sk sl sv uk zh_CN zh_TW)
set(OSTREL_QT_TRANSLATIONS_DIR "/usr/share/qt5/translations" CACHE PATH
    "Directory holding the toolkit's qt_XX.qm catalogues")
# language=system catalogue's language, for a language that the system's
# catalogues name only by region.
set(OSTREL_TOOLKIT_REGIONAL_CATALOGUES pt=pt_PT)

# The catalogue names listed in the dependency section (tag 0x96) of a .qm
# file: each a 32-bit big-endian byte length followed by UTF-16BE text.
function(_ostrel_qm_dependencies qm_file out_var)
    set(dependencies)
    file(SIZE "${qm_file}" size)
    set(pos 16) # past the magic number
    while(pos LESS size)
        math(EXPR header_end "${pos} + 5")
        if(header_end GREATER size)
            break()
        endif()
        file(READ "${qm_file}" header OFFSET ${pos} LIMIT 5 HEX)
        string(SUBSTRING "${header}" 0 2 tag)
        string(SUBSTRING "${header}" 2 8 length_hex)
        math(EXPR length "0x${length_hex}")
        math(EXPR body "${pos} + 5")
        if(tag STREQUAL "96" AND length GREATER 0)
            file(READ "${qm_file}" data OFFSET ${body} LIMIT ${length} HEX)
            string(LENGTH "${data}" data_length)
            set(q 0)
            while(q LESS data_length)
                string(SUBSTRING "${data}" ${q} 8 name_length_hex)
                math(EXPR name_length "0x${name_length_hex} * 2")
                math(EXPR q "${q} + 8")
                set(name "")
                math(EXPR end "${q} + ${name_length}")
                while(q LESS end)
                    string(SUBSTRING "${data}" ${q} 4 unit)
                    math(EXPR code "0x${unit}")
                    string(ASCII ${code} character)
                    string(APPEND name "${character}")
                    math(EXPR q "${q} + 4")
                endwhile()
                list(APPEND dependencies "${name}")
            endwhile()
        endif()
        math(EXPR pos "${body} + ${length}")
    endwhile()
    set(${out_var} "${dependencies}" PARENT_SCOPE)
endfunction()

# The helper's catalogues, "OstrelHelper.qm" and "OstrelHelper_XX.qm".
set(_ostrel_ts_dir ${CMAKE_CURRENT_LIST_DIR})
set(_ostrel_ts_files ${_ostrel_ts_dir}/OstrelHelper.ts)
foreach(lang ${OSTREL_HELPER_LANGUAGES})
    list(APPEND _ostrel_ts_files ${_ostrel_ts_dir}/OstrelHelper_${lang}.ts)
endforeach()
set_source_files_properties(${_ostrel_ts_files} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translation)
qt5_add_translation(_ostrel_helper_qm ${_ostrel_ts_files})

# Resource entries: "alias|path" pairs, and the files the qrc depends on.
set(_ostrel_qrc_entries)
set(_ostrel_qrc_depends ${_ostrel_helper_qm})
foreach(qm ${_ostrel_helper_qm})
    get_filename_component(name ${qm} NAME)
    list(APPEND _ostrel_qrc_entries "${name}|${qm}")
endforeach()
# Their sources go beside them; nothing reads them at run time.
foreach(ts ${_ostrel_ts_files})
    get_filename_component(name ${ts} NAME)
    list(APPEND _ostrel_qrc_entries "${name}|${ts}")
    list(APPEND _ostrel_qrc_depends ${ts})
endforeach()

# The toolkit's catalogues and the module catalogues they load.
set(_ostrel_toolkit_missing)
set(_ostrel_toolkit_rebuilt)
set(_ostrel_embedded_modules)
foreach(lang ${OSTREL_TOOLKIT_LANGUAGES})
    set(system_lang ${lang})
    foreach(pair ${OSTREL_TOOLKIT_REGIONAL_CATALOGUES})
        string(REPLACE "=" ";" parts "${pair}")
        list(GET parts 0 from)
        list(GET parts 1 to)
        if(from STREQUAL lang AND NOT EXISTS ${OSTREL_QT_TRANSLATIONS_DIR}/qt_${lang}.qm)
            set(system_lang ${to})
        endif()
    endforeach()
    set(qt_qm ${OSTREL_QT_TRANSLATIONS_DIR}/qt_${system_lang}.qm)
    if(NOT EXISTS ${qt_qm})
        list(APPEND _ostrel_toolkit_missing ${lang})
        continue()
    endif()
    _ostrel_qm_dependencies(${qt_qm} deps)
    set(present)
    set(absent)
    foreach(dep ${deps})
        if(EXISTS ${OSTREL_QT_TRANSLATIONS_DIR}/${dep}.qm)
            list(APPEND present ${OSTREL_QT_TRANSLATIONS_DIR}/${dep}.qm)
        else()
            list(APPEND absent ${dep})
        endif()
    endforeach()
    if(absent)
        # Merge the module catalogues that exist into one self-contained
        # qt_XX.qm.
        set(merged ${CMAKE_CURRENT_BINARY_DIR}/translation/qt_${lang}.qm)
        add_custom_command(OUTPUT ${merged}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translation
            COMMAND Qt5::lconvert -target-language ${lang} -o ${merged} ${present}
            DEPENDS ${present}
            COMMENT "Merging the toolkit's catalogues for ${lang} into qt_${lang}.qm"
            VERBATIM)
        list(APPEND _ostrel_qrc_entries "qt_${lang}.qm|${merged}")
        list(APPEND _ostrel_qrc_depends ${merged})
        list(APPEND _ostrel_toolkit_rebuilt "${lang} (without ${absent})")
    else()
        list(APPEND _ostrel_qrc_entries "qt_${lang}.qm|${qt_qm}")
        list(APPEND _ostrel_qrc_depends ${qt_qm})
        foreach(module ${present})
            get_filename_component(name ${module} NAME)
            if(NOT name IN_LIST _ostrel_embedded_modules)
                list(APPEND _ostrel_embedded_modules ${name})
                list(APPEND _ostrel_qrc_entries "${name}|${module}")
                list(APPEND _ostrel_qrc_depends ${module})
            endif()
        endforeach()
    endif()
endforeach()
if(_ostrel_toolkit_missing)
    message(STATUS "No toolkit catalogue on this system for: ${_ostrel_toolkit_missing}")
endif()
if(_ostrel_toolkit_rebuilt)
    message(STATUS "Toolkit catalogues rebuilt from the modules present: ${_ostrel_toolkit_rebuilt}")
endif()

# The qrc is written at configure time as a template and copied into place by
# a build step that depends on every catalogue, so that the resource compiler
# runs only once they are built and again whenever one changes.
set(_ostrel_qrc_text "<RCC>\n  <qresource prefix=\"/translation\">\n")
foreach(entry ${_ostrel_qrc_entries})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 alias)
    list(GET parts 1 path)
    string(APPEND _ostrel_qrc_text "    <file alias=\"${alias}\">${path}</file>\n")
endforeach()
string(APPEND _ostrel_qrc_text "  </qresource>\n</RCC>\n")
set(_ostrel_qrc_template ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc.in)
file(WRITE ${_ostrel_qrc_template}.tmp "${_ostrel_qrc_text}")
configure_file(${_ostrel_qrc_template}.tmp ${_ostrel_qrc_template} COPYONLY)

set(OSTREL_TRANSLATIONS_QRC ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
add_custom_command(OUTPUT ${OSTREL_TRANSLATIONS_QRC}
    COMMAND ${CMAKE_COMMAND} -E copy ${_ostrel_qrc_template} ${OSTREL_TRANSLATIONS_QRC}
    DEPENDS ${_ostrel_qrc_template} ${_ostrel_qrc_depends}
    COMMENT "Listing the translation catalogues in translations.qrc"
    VERBATIM)
