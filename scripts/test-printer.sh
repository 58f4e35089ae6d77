#!/usr/bin/env bash
# A real printer for the tests: CUPS with the cups-pdf queue "PDF", kept off
# the network; tests may add label printer queues that write their driver's
# output to a file. "start" needs root; "stop" ends the cupsd it started.
set -euo pipefail
pidfile="${TMPDIR:-/tmp}/vorendo-cupsd.pid"
case "${1:-}" in
start)
  [ "$(id -u)" -eq 0 ] || { echo "test-printer.sh: starting CUPS needs root; printer tests will be skipped" >&2; exit 0; }
  sed -i 's/^Browsing .*/Browsing No/' /etc/cups/cupsd.conf
  sed -i 's/^Address @LOCAL/# Address @LOCAL/' /etc/cups/snmp.conf 2>/dev/null || true
  grep -q '^FileDevice Yes' /etc/cups/cups-files.conf || echo 'FileDevice Yes' >> /etc/cups/cups-files.conf
  mkdir -p /run/cups
  if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    /usr/sbin/cupsd -f >/dev/null 2>&1 & echo $! > "$pidfile"
  fi
  for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
  lpstat -p PDF >/dev/null 2>&1 || lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  lpadmin -d PDF
  for _ in $(seq 100); do lpstat -a PDF 2>/dev/null | grep -q accepting && break; sleep 0.1; done
  ;;
stop)
  if [ -f "$pidfile" ]; then kill "$(cat "$pidfile")" 2>/dev/null || true; rm -f "$pidfile"; fi
  ;;
*)
  echo "Usage: test-printer.sh start|stop" >&2; exit 2 ;;
esac
