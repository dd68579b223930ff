#!/usr/bin/env bash
# Puts the page together in one folder: the page's files, the WebAssembly
# module and the icon; the service worker's cache is named for their digest.
#   make_site.sh SOURCE_DIR MODULE_DIR SITE_DIR
set -euo pipefail
source_dir=$1 module_dir=$2 site=$3
rm -rf "$site"
mkdir -p "$site"
cp "$source_dir"/web/site/{index.html,coilab.css,coilab.js,design_worker.js,manifest.webmanifest,sw.js} "$site"/
cp "$module_dir"/coilab.mjs "$module_dir"/coilab.wasm "$site"/
cp "$source_dir"/res/icon_128.svg "$site"/icon.svg
digest=$(cd "$site" && cat index.html coilab.css coilab.js design_worker.js manifest.webmanifest coilab.mjs coilab.wasm icon.svg |
  sha256sum | cut -c1-16)
sed -i "s/@DIGEST@/$digest/" "$site"/sw.js
echo "The page is in $site"
