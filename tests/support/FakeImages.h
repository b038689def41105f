#pragma once
// An image module stand-in: it "opens" every path that exists on disk (or every path, when told), keeps
// the images it opened with their registrations, and records what it was asked.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"

class FakeImage : public ETreeImageObject {
 public:
  std::string GetImageName() const override { return name; }
  bool IsImageVisible() const override { return visible; }
  void SetImageVisible(bool shown) override { visible = shown; }
  bool IsCollarCropped() const override { return cropped; }
  void DeleteImage() override {}

  std::string name, path;
  bool visible = false, cropped = false;
  imageregrec registration;
  bool registered = false;  // a registration was handed over after the opening
};

class FakeImages : public ImageServices {
 public:
  FakeImages() { imSetImageServices(this); }
  ~FakeImages() override { imSetImageServices(nullptr); }

  ETreeImageObject* OpenImage(const std::string& path, const std::string& name,
                              const imageregrec* registration) override {
    if (openNothing || (!openAnything && !std::filesystem::exists(path))) return nullptr;
    auto image = std::make_unique<FakeImage>();
    image->name = name;
    image->path = path;
    if (registration) image->registration = *registration;
    images.push_back(std::move(image));
    return images.back().get();
  }
  void SetRegistration(ETreeImageObject* image, const imageregrec& registration) override {
    auto* fake = static_cast<FakeImage*>(image);
    fake->registration = registration;
    fake->registered = true;
  }
  void CropCollar(ETreeImageObject* image, bool crop) override { static_cast<FakeImage*>(image)->cropped = crop; }
  std::vector<ETreeImageObject*> GetImages() override {
    std::vector<ETreeImageObject*> list;
    for (const auto& image : images) list.push_back(image.get());
    return list;
  }
  std::string GetImagePath(const ETreeImageObject* image) override { return static_cast<const FakeImage*>(image)->path; }
  imageregrec GetRegistration(const ETreeImageObject* image) override {
    return static_cast<const FakeImage*>(image)->registration;
  }
  void CopyImagesToProject(const std::string&, std::map<const ETreeImageObject*, std::string>&) override {}
  void HoldImageUpdates(bool hold) override { holds.push_back(hold); }

  FakeImage& at(std::size_t index) { return *images.at(index); }

  bool openAnything = false;
  bool openNothing = false;  // as a module that could not load the file or whose registration was cancelled
  std::vector<std::unique_ptr<FakeImage>> images;
  std::vector<bool> holds;
};
