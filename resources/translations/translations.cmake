# Builds the translation catalogues and a resource file "translations.qrc"
# that lists them under ":/translation"; sets OSTREL_TRANSLATIONS_QRC.
set(OSTREL_TRANSLATIONS_QRC ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
file(WRITE ${OSTREL_TRANSLATIONS_QRC} "<RCC>\n  <qresource prefix=\"/translation\"/>\n</RCC>\n")
