// SPDX-FileCopyrightText: 2026 The Kelvora authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font warm-up's thread: ended without being told that the application exists it leaves the
// toolkit alone and returns; told, it fills the toolkit's font list before it is joined.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "screens/theme/theme.h"
#include "screens/widgets/font_warm_up.h"

namespace kelvora {
namespace {

TEST(FontWarmUpTest, EndsWithOrWithoutTheApplicationReadyAndCanBeginAgain) {
  // A start that never reaches its screen: the join must not wait for a word that never comes.
  begin_font_warm_up();
  end_font_warm_up();
  // Told after the end, nothing is left to tell.
  font_warm_up_app_ready();
  end_font_warm_up();

  begin_font_warm_up();
  font_warm_up_app_ready();
  end_font_warm_up();
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_FALSE(QFontInfo(theme::font(13)).family().isEmpty());
}

}  // namespace
}  // namespace kelvora
