// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module that carries the translations. Loading it registers them under :/i18n (the resource
// compiler's code runs as the module loads); its build number tells the loader that the library
// it found is this build's.
#include "language/module/translations_link.h"
#include "module_loader/module_build.h"
#include "modules/translations_build.h"

KELVORA_MODULE_BUILD(KELVORA_TRANSLATIONS_BUILD);
