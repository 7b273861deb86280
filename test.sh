#!/usr/bin/env bash
# Installs what is missing, builds Orvelle and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ov_install_packages
ov_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
