#pragma once

// The pixels of a picture read from a file, as the view draws them.

#include <QImage>

#include <utility>

#include "picture.h"

namespace kutyapik {

class PictureData {
public:
    // `image` in a format that paints fast (premultiplied ARGB), transparency kept.
    explicit PictureData(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace kutyapik
