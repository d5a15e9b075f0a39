// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations' module: loading it registers every .qm file under :/i18n, since the resource
// compiler's code runs as the module loads. It has nothing to call, so this file is its whole
// interface, and its build number is taken from it.
#pragma once

// The module's file is libkelvora-translations.so (kelvora-translations.dll on Windows).
#define KELVORA_TRANSLATIONS_MODULE "kelvora-translations"
// Where the translations appear once it is loaded.
#define KELVORA_TRANSLATIONS_RESOURCES ":/i18n"
