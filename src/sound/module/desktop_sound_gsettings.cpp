// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's sound settings through GSettings. The schema is looked up first: creating settings for
// a schema that is not installed would abort the process.
#include <gio/gio.h>

#include "sound/module/desktop_sound.h"

namespace kelvora {
namespace {

constexpr const char* SCHEMA = "org.gnome.desktop.sound";
constexpr const char* EVENT_SOUNDS = "event-sounds";
constexpr const char* THEME_NAME = "theme-name";

}  // namespace

DesktopSound desktop_sound() {
  DesktopSound sound;
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return sound;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, SCHEMA, TRUE);
  if (schema == nullptr) return sound;
  GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
  if (g_settings_schema_has_key(schema, EVENT_SOUNDS))
    sound.event_sounds = g_settings_get_boolean(settings, EVENT_SOUNDS);
  if (g_settings_schema_has_key(schema, THEME_NAME)) {
    gchar* theme = g_settings_get_string(settings, THEME_NAME);
    sound.theme = theme;
    g_free(theme);
  }
  g_object_unref(settings);
  g_settings_schema_unref(schema);
  return sound;
}

}  // namespace kelvora
