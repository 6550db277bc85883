#pragma once
// A picture held by a form, picture box, image or 3D control: a bitmap (or an
// icon) in pixels, shared cheaply between copies.

#include <memory>
#include <string>

class QImage;

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(const QImage& image);

  bool isNull() const { return !image_; }
  int widthPixels() const;
  int heightPixels() const;
  // Sizes in HiMetric units (0.01 mm), as a picture's Width and Height read.
  double Width() const;
  double Height() const;
  const QImage& image() const;
  // An opaque handle of pointer size for code that passes bitmaps around.
  const void* handle() const { return image_.get(); }

  bool operator==(const Picture& other) const { return image_ == other.image_; }

 private:
  std::shared_ptr<const QImage> image_;
};

// Loads a ".bmp", ".ico", ".gif", ".jpg" or ".png" file named by a Windows
// path (through the path service). An empty name gives the empty picture.
// Throws RuntimeError 53 (file not found) or 481 (invalid picture).
Picture LoadPicture(const std::string& windowsPath = {});

}  // namespace forms
