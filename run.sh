#!/usr/bin/env bash
# Installs what is missing, builds Orvelle and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ov_install_packages
ov_build
exec build/bin/Orvelle "$@"
