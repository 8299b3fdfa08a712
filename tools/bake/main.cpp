#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/frame/Oven.h"
#include "bake/frame/Plan.h"

using namespace kestrapine::bake;

namespace {

int BakeAll(const std::string& root, const std::string& assets) {
  const Oven::Report report = Oven::Bake(Plan::FromRecipes(root).steps, assets);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  fmt::print("Baked: {} steps run, {} files written, {} removed\n", report.stepsRun, report.filesWritten,
             report.filesRemoved);
  return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  std::string root = ".";
  std::string assets = "build/assets";
  CLI::App app("Turns the sources under content/ into the game's assets.");
  app.add_option("--root", root, "The repository")->capture_default_str();
  app.add_option("--assets", assets, "The baked folder")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  return BakeAll(root, assets);
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
