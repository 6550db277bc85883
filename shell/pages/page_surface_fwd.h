#pragma once
// Declares the page surface of tutor pages for headers that only pass it on.

namespace shell {
class PageSurface;
struct PageFactors;
struct TextExtent;
}  // namespace shell
