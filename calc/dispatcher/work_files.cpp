/*
 * Deletes files whose names come from the state block, a separate routine for each group so
 * callers can choose.
 */
#include "calc/dispatcher/dispatcher.h"

#include "common/state_block.h"
#include "platform/file_services.h"

namespace ts {

void KILLTMP1() {
  FILEDELETE(state().TMPFILE2);
}

void KILLTMP2() {
  FILEDELETE(state().TMPFILE3);
}

void KILLTMP3() {
  FILEDELETE(state().TMPFILE1);
  FILEDELETE(state().CLIENTBASE + ".bl2");
}

void KILLDIAGRP() {
  FILEDELETE(state().DIAGFILE);
}

}  // namespace ts
