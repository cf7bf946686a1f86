# Windows-only targets: the backend, the executable, the stand-in tools, the backend tests.
file(GLOB SOURCES_WINDOWS CONFIGURE_DEPENDS src/plateforme/windows/*.cpp)
list(FILTER SOURCES_WINDOWS EXCLUDE REGEX "/entree\\.cpp$")
add_library(vellumtide_windows STATIC ${SOURCES_WINDOWS})
target_link_libraries(vellumtide_windows PUBLIC vellumtide_noyau PRIVATE avertissements)
target_link_libraries(vellumtide_windows PUBLIC
  advapi32 kernel32 user32 gdi32 gdiplus dwmapi shell32 shlwapi ole32 uuid iphlpapi)

# The core calls process-wide hooks (the crash log) that the backend provides: the two
# static libraries refer to each other, and the linker must see the backend after the core.
target_link_libraries(vellumtide_noyau PRIVATE vellumtide_windows)

set_target_properties(tests_unitaires PROPERTIES FAUSSES_ALERTES_GCC ON)

add_executable(Vellumtide WIN32 src/plateforme/windows/entree.cpp res/vellumtide.rc)
target_link_libraries(Vellumtide PRIVATE vellumtide_windows avertissements)

# Stand-ins for the tools Wine lacks: one small main each over the shared simulation.
file(GLOB OUTILS_SIMULES CONFIGURE_DEPENDS pc-simule/outils/*.cpp)
foreach(source ${OUTILS_SIMULES})
  get_filename_component(outil ${source} NAME_WE)
  add_executable(simule_${outil} ${source})
  set_target_properties(simule_${outil} PROPERTIES OUTPUT_NAME ${outil}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/simule)
  target_link_libraries(simule_${outil} PRIVATE pc_simule avertissements)
endforeach()

# The NVIDIA driver library Wine lacks: the simulated card behind the real library's export.
add_library(simule_nvapi64 SHARED pc-simule/bibliotheques/nvapi64.cpp)
set_target_properties(simule_nvapi64 PROPERTIES OUTPUT_NAME nvapi64 PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/simule)
target_link_libraries(simule_nvapi64 PRIVATE pc_simule avertissements)

# Backend tests under Wine, with their small helper programs.
file(GLOB AIDES_TESTS CONFIGURE_DEPENDS tests/windows/aides/*.cpp)
foreach(source ${AIDES_TESTS})
  get_filename_component(aide ${source} NAME_WE)
  add_executable(${aide} ${source})
  target_link_libraries(${aide} PRIVATE vellumtide_windows avertissements)
endforeach()
file(GLOB SOURCES_TESTS_WINDOWS CONFIGURE_DEPENDS tests/windows/*.cpp)
add_executable(tests_windows ${SOURCES_TESTS_WINDOWS} tests/windows/tests_windows.rc)
target_include_directories(tests_windows PRIVATE tests)
target_link_libraries(tests_windows PRIVATE vellumtide_windows gmock gtest_main avertissements)
set_target_properties(tests_windows PROPERTIES FAUSSES_ALERTES_GCC ON)
add_test(NAME windows COMMAND tests_windows)
set_tests_properties(windows PROPERTIES ENVIRONMENT "VELLUMTIDE_AIDES=${CMAKE_BINARY_DIR}")

add_executable(banc_lire_infos ${SOURCES_BANC} bancs/pc_windows.cpp)
target_link_libraries(banc_lire_infos PRIVATE vellumtide_windows avertissements)

# A card's click to its toast: the interface over a simulated window, the settings on the
# real system.
add_executable(banc_bascule bancs/bascule.cpp bancs/pc_windows.cpp)
target_link_libraries(banc_bascule PRIVATE pc_simule vellumtide_windows avertissements)

# The window's frame composition; the program's resources give it the real logo.
add_executable(banc_peinture bancs/peinture.cpp bancs/pc_windows.cpp res/vellumtide.rc)
target_link_libraries(banc_peinture PRIVATE vellumtide_windows avertissements)

# The idle benchmark's baseline: a window and its message loop, nothing else.
add_executable(fenetre_minimale WIN32 bancs/fenetre_minimale.cpp)
target_link_libraries(fenetre_minimale PRIVATE avertissements)
