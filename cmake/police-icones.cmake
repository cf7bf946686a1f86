# The built-in icon font: a few Material Icons glyphs (Debian's
# fonts-material-design-icons-iconfont, Apache-2.0) under the code points the interface draws,
# cut by fontTools from Debian's own Python. The executable embeds it (res/vellumtide.rc).
find_program(PYTHON_FONTTOOLS python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(SOURCE_ICONES /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
set(CODES_ICONES /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss)
set(SCRIPT_ICONES ${CMAKE_CURRENT_SOURCE_DIR}/scripts/police-icones.py)
set(DOSSIER_ICONES ${CMAKE_BINARY_DIR}/police)
set(POLICE_ICONES ${DOSSIER_ICONES}/icones.ttf)
add_custom_command(OUTPUT ${POLICE_ICONES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DOSSIER_ICONES}
  COMMAND ${PYTHON_FONTTOOLS} ${SCRIPT_ICONES} construire ${SOURCE_ICONES} ${CODES_ICONES}
    ${POLICE_ICONES}
  DEPENDS ${SCRIPT_ICONES} ${SOURCE_ICONES} ${CODES_ICONES}
  COMMENT "Police d'icônes intégrée")
add_custom_target(police_icones ALL DEPENDS ${POLICE_ICONES})

# Every icon code point in the sources has a glyph in the built-in font.
add_test(NAME police_icones COMMAND ${PYTHON_FONTTOOLS} ${SCRIPT_ICONES} verifier
  ${CMAKE_CURRENT_SOURCE_DIR}/src ${POLICE_ICONES})
