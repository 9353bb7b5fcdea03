#!/usr/bin/env bash
# Installs what building, running and testing the helper needs on Debian 12.
# The Noto fonts draw the translated texts: Arabic, Hebrew, Thai, Greek and
# Cyrillic (fonts-noto-core), Chinese, Japanese and Korean (fonts-noto-cjk).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    qtbase5-dev libqt5websockets5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n \
    libssl-dev cmake g++ make python3 libbenchmark-dev clang-14 libclang-rt-14-dev \
    xvfb xserver-xephyr xauth libxtst6 fonts-dejavu-core ca-certificates \
    fonts-noto-core fonts-noto-cjk
