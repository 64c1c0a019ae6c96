# Installing like a desktop game: the menu entry and the application icon, drawn at build time
# from the game's own pictures (the die and the red race car).
if(TARGET zarvok)
  add_executable(make_icon tools/make_icon.cpp)
  target_compile_options(make_icon PRIVATE ${ZARVOK_WARNINGS})
  target_link_libraries(make_icon PRIVATE zarvok_core)
  set(ZARVOK_ICON_SIZES 32 64 128)
  set(ZARVOK_ICONS)
  foreach(size ${ZARVOK_ICON_SIZES})
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zarvok.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND make_icon ${icon} ${size}
      DEPENDS make_icon
      COMMENT "Drawing the ${size} x ${size} application icon")
    list(APPEND ZARVOK_ICONS ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zarvok_icons ALL DEPENDS ${ZARVOK_ICONS})
  install(FILES packaging/zarvok.desktop DESTINATION share/applications)
endif()
