list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/JobTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HumanTypeTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemberModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/WeaponCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/ShieldCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/HeadCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/ClothesCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/HandCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/PantsCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/ShoesCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogues/AccessoryCatalogue.cpp)
list(APPEND SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChoiceSelector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LvSkill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppearanceEditors.cpp)
list(APPEND SHELL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LbChar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IdentityEditors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusPanel.cpp)
