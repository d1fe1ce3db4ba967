#pragma once
// The box around the article surface and its scroll bar, in twips. The window
// implements it; the printer has none.
namespace hypertext {

class ArticleFrame {
 public:
  virtual ~ArticleFrame() = default;
  virtual int ContainerScaleWidth() const = 0;
  virtual int ContainerScaleHeight() const = 0;
  virtual int ScrollWidth() const = 0;
  // The scroll bar's left edge and height.
  virtual void PlaceScroll(int left, int height) = 0;
  // Enabling also moves the scroll bar back to 0; a disabled bar ignores `max`
  // and `smallChange`.
  virtual void SetScroll(bool enabled, int max, int smallChange) = 0;
  // The surface's top inside the box: 0, or negative when scrolled down.
  virtual int DestTop() const = 0;
  virtual void SetDestSize(int width, int height) = 0;
};

}  // namespace hypertext
