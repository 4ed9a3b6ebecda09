#pragma once
// The pictures of strova-feed's news, drawn by the service itself: one 640 x 360 PNG per
// article, its motif chosen by the article's category (a pitch, a shirt, a trophy, a
// microphone) and its colours by the article's id. Shapes only, no text, so they need no
// fonts and no GUI application.

#include <QByteArray>

class FeedPictures
{
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    // category: 1 leagues, 2 transfers, 3 cups, 4 interviews (others draw the pitch).
    static QByteArray articlePng(int id, int category);
};
