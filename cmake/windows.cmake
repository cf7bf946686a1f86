# Windows-only targets: the backend, the executable, the stand-in tools, the backend tests.
file(GLOB SOURCES_WINDOWS CONFIGURE_DEPENDS src/plateforme/windows/*.cpp)
list(FILTER SOURCES_WINDOWS EXCLUDE REGEX "/entree\\.cpp$")
add_library(vellumtide_windows STATIC ${SOURCES_WINDOWS})
target_link_libraries(vellumtide_windows PUBLIC vellumtide_noyau PRIVATE avertissements)
# Only libraries on the system's known list are imported (scripts/verifier-importations.sh
# checks the program): any other is bound at run time from the system folder (liaison.h).
target_link_libraries(vellumtide_windows PUBLIC
  advapi32 kernel32 user32 gdi32 shell32 shlwapi ole32 uuid)
# The portable code calls the system's signature check, which lives here.
target_link_libraries(vellumtide_noyau PUBLIC vellumtide_windows)
target_precompile_headers(vellumtide_windows PRIVATE ${ENTETES_COMMUNES} <windows.h>)
par_lots(vellumtide_windows)

# The crash log's test needs the backend's own crash log.
target_link_libraries(tests_unitaires PRIVATE vellumtide_windows)
set_target_properties(tests_unitaires PROPERTIES FAUSSES_ALERTES_GCC ON)
# Under Wine a fault must fail the run, not end it early as a success.
target_sources(tests_unitaires PRIVATE tests/windows/garde_faute.cpp)

add_executable(Vellumtide WIN32 src/plateforme/windows/entree.cpp res/vellumtide.rc)
# The resource script reads the built-in icon font from the build folder.
set_source_files_properties(res/vellumtide.rc tests/windows/tests_windows.rc PROPERTIES
  OBJECT_DEPENDS ${POLICE_ICONES} INCLUDE_DIRECTORIES ${DOSSIER_ICONES})
add_dependencies(Vellumtide police_icones)
target_link_libraries(Vellumtide PRIVATE vellumtide_windows avertissements)
# No symbols or debug sections (the crash log records addresses only): 5.5 MB of file become
# 3.2 MB, and the image in memory is half a megabyte smaller. Sections aligned to pages in the
# file: Wine maps them from it instead of copying them into the process's private memory.
target_link_options(Vellumtide PRIVATE -s -Wl,--file-alignment,4096)

# Stand-ins for the tools Wine lacks: one small main each over the shared simulation.
file(GLOB OUTILS_SIMULES CONFIGURE_DEPENDS pc-simule/outils/*.cpp)
foreach(source ${OUTILS_SIMULES})
  get_filename_component(outil ${source} NAME_WE)
  add_executable(simule_${outil} ${source})
  set_target_properties(simule_${outil} PROPERTIES OUTPUT_NAME ${outil}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/simule)
  target_link_libraries(simule_${outil} PRIVATE pc_simule vellumtide_windows avertissements)
endforeach()

# A library planted beside the program: it leaves a mark beside itself when loaded. The
# end-to-end test copies it under the name of every library the program binds.
add_library(piege SHARED tests/e2e/piege.cpp)
set_target_properties(piege PROPERTIES PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pieges)
target_include_directories(piege PRIVATE src)
target_link_libraries(piege PRIVATE avertissements)

# A stand-in application uninstaller for the uninstall end-to-end test.
add_executable(desinstalleur tests/e2e/desinstalleur.cpp)
set_target_properties(desinstalleur PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pieges)
target_link_options(desinstalleur PRIVATE -municode)
target_link_libraries(desinstalleur PRIVATE avertissements)

# The NVIDIA driver library Wine lacks: the simulated card behind the real library's export.
add_library(simule_nvapi64 SHARED pc-simule/bibliotheques/nvapi64.cpp)
set_target_properties(simule_nvapi64 PROPERTIES OUTPUT_NAME nvapi64 PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/simule)
target_link_libraries(simule_nvapi64 PRIVATE pc_simule avertissements)
# Mapped from its file like the program's, so that the idle benchmark measures the driver's
# code as Windows would hold it.
target_link_options(simule_nvapi64 PRIVATE -Wl,--file-alignment,4096)

# Backend tests under Wine, with their small helper programs.
file(GLOB AIDES_TESTS CONFIGURE_DEPENDS tests/windows/aides/*.cpp)
foreach(source ${AIDES_TESTS})
  get_filename_component(aide ${source} NAME_WE)
  add_executable(${aide} ${source})
  target_link_libraries(${aide} PRIVATE vellumtide_windows avertissements)
endforeach()
file(GLOB SOURCES_TESTS_WINDOWS CONFIGURE_DEPENDS tests/windows/*.cpp)
add_executable(tests_windows ${SOURCES_TESTS_WINDOWS} tests/windows/tests_windows.rc)
add_dependencies(tests_windows police_icones)
target_include_directories(tests_windows PRIVATE tests)
# The drawing tests make their own GDI+ bitmaps: test code may import the library.
target_link_libraries(tests_windows PRIVATE vellumtide_windows gdiplus gmock gtest_main
  avertissements)
set_target_properties(tests_windows PROPERTIES FAUSSES_ALERTES_GCC ON)
target_precompile_headers(tests_windows PRIVATE ${ENTETES_TESTS} <windows.h>)
par_lots(tests_windows)
# The killed-writer test starts hundreds of processes and shares nothing with the other
# backend tests: it runs beside them, and both start before the shorter unit-test halves.
add_test(NAME windows COMMAND tests_windows --gtest_filter=-EcrivainTue.*)
add_test(NAME windows_ecrivain COMMAND tests_windows --gtest_filter=EcrivainTue.*)
add_test(NAME windows_liens COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/planter-liens.sh)
set_tests_properties(windows_liens PROPERTIES FIXTURES_SETUP liens_plantes)
add_test(NAME windows_nettoyage COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/planter-nettoyage.sh)
set_tests_properties(windows_nettoyage PROPERTIES FIXTURES_SETUP nettoyage_plante)
set_tests_properties(windows PROPERTIES FIXTURES_REQUIRED "liens_plantes;nettoyage_plante")
set_tests_properties(windows windows_ecrivain PROPERTIES COST 1000
  ENVIRONMENT "VELLUMTIDE_AIDES=${CMAKE_BINARY_DIR};VELLUMTIDE_LIENS=C:/vellumtide-liens")

# Test code and the simulated PC need no more than -Og: it builds them a third faster, and
# the program's own code keeps the level it ships with.
foreach(cible pc_simule tests_unitaires tests_windows)
  target_compile_options(${cible} PRIVATE -Og)
endforeach()

# Under Wine the benchmarks measure the real system: a card's click to its toast is the
# interface over a simulated window with the settings on the system.
target_link_libraries(bancs_communs PUBLIC vellumtide_windows)

# The window's frame composition; the program's resources give it the real logo.
banc(banc_peinture bancs/peinture.cpp res/vellumtide.rc)
# The games page with 100 covers drawn through GDI+.
banc(banc_page_jeux bancs/page_jeux.cpp res/vellumtide.rc)
# The applications page with 300 uninstall entries: their listing and the frame time.
banc(banc_page_applications bancs/page_applications.cpp res/vellumtide.rc)
# Scroll frames from the page cache and frames over the frozen page, against full frames.
banc(banc_defilement bancs/defilement.cpp res/vellumtide.rc)
# The home page: a full frame and one that moves only the gauges.
banc(banc_accueil bancs/accueil.cpp res/vellumtide.rc)
foreach(banc_ressources banc_peinture banc_page_jeux banc_page_applications banc_defilement
        banc_accueil)
  add_dependencies(${banc_ressources} police_icones)
endforeach()

# The idle benchmark's baseline: a window and its message loop, nothing else.
add_executable(fenetre_minimale WIN32 EXCLUDE_FROM_ALL bancs/fenetre_minimale.cpp)
target_link_libraries(fenetre_minimale PRIVATE avertissements)
add_dependencies(bancs fenetre_minimale)

# A stand-in for the chat program's presence pipe, for the presence end-to-end test.
add_executable(pair_discord tests/e2e/pair_discord.cpp)
set_target_properties(pair_discord PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pieges)
target_link_libraries(pair_discord PRIVATE avertissements)
