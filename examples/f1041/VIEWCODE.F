Merge codes
1
0
0
Code  Description
"@nam","Recipient",0,0,0
