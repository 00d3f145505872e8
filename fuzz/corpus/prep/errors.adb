#if X then
A;
#else
#else
#end if;
#end
#if (1 <= 2 
