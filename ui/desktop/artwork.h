#pragma once
// The program's own pictures: icon 128 (the application), icon 132 (the
// maker's emblem) and cursor 134 (the pointing hand of links).

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace coilab::ui {

QPixmap ArtworkPixmap(int id, int size);
QIcon ApplicationIcon();
// The hand, with its hot spot at the fingertip.
QCursor HandCursor();
inline constexpr int kHandHotSpotX = 6;
inline constexpr int kHandHotSpotY = 0;

}  // namespace coilab::ui
