// tolvane-bundle <folder> <bundle file>: packs a folder with a manifest.json into a bundle.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundlePacker.h"

int main(int argc, char** argv) {
  CLI::App app{"Packs a folder with a manifest.json into an asset bundle"};
  std::string folder, bundle;
  app.add_option("folder", folder, "the folder to pack")->required();
  app.add_option("bundle", bundle, "the bundle file to write")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    engine::BundlePacker::Pack(folder, bundle);
  } catch (const std::exception& error) {
    std::cerr << "tolvane-bundle: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
