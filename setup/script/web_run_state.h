#pragma once
// What one run of the interpreter keeps of its web package block: the block
// the script named and where it comes from, and the local archives refused
// (web_commands.cpp).

#include <QString>
#include <QStringList>

#include "setup/actions/web_download.h"

namespace setup::script {

struct WebRunState {
  struct Block {
    QString block;
    QStringList urls;
    QString archive;  // Windows form
    QString password;
    QString digest;  // SHA-256 the archive must have; empty: none given
    bool resume = true;
    ProxySettings proxy;
  } block;
  QStringList rejectedLocal;  // upper-cased native paths of local archives refused
  QString rememberedDataFolder;
};

}  // namespace setup::script
