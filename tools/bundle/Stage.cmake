# Script mode: copies SOURCE to STAGING and encodes each sounds/*.wav as .mp3 (lame) and .ogg
# (oggenc) beside it.
file(REMOVE_RECURSE "${STAGING}")
file(COPY "${SOURCE}/" DESTINATION "${STAGING}")
file(GLOB_RECURSE sounds "${STAGING}/*.wav")
foreach(wav IN LISTS sounds)
  string(REGEX REPLACE "\\.wav$" "" stem "${wav}")
  execute_process(COMMAND lame --quiet -b 64 "${wav}" "${stem}.mp3" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND oggenc --quiet -q 2 -o "${stem}.ogg" "${wav}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
