#pragma once
// The file system of the file chooser, with the mounted volumes as its drives.
#include "pattern/std_file_system.h"

namespace lorvan {

class QtFileSystem : public pattern::StdFileSystem {
  public:
    std::vector<std::string> drives() const override;
};

} // namespace lorvan
